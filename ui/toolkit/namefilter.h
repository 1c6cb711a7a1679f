#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vantori {

// Wildcard patterns such as "*.bmp" matched against file names without
// regard to case, as QDir's name filters match them. The common "*.ext"
// form is tested on the name's bytes as the system gives them, so a folder
// of a million names is not decoded and run through a regular expression
// name by name.
class NameFilter
{
public:
    explicit NameFilter(const QStringList &patterns = {});

    bool isEmpty() const;
    QStringList patterns() const;

    // A name in the system's encoding, as readdir gives it.
    bool matchesNative(QByteArrayView name) const;
    bool matches(const QString &name) const;

private:
    bool matchesSuffix(QByteArrayView name, bool *decided) const;

    QStringList m_patterns;
    QList<QRegularExpression> m_expressions; // one per pattern
    QList<QByteArray> m_suffixes;            // "*.bmp" as ".bmp", lower-case ASCII
    bool m_onlySuffixes = true;              // every pattern is of the "*.ext" form
    bool m_matchesAll = false;
};

} // namespace vantori
