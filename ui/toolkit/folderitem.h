#pragma once

#include <QListWidgetItem>
#include <QString>

namespace vantori {

// One row of the folder list. Its roles are worked out when asked for
// rather than stored, so each of a folder's 100,000 sub-folders costs one
// small object and no value per role.
class FolderItem : public QListWidgetItem
{
public:
    // `base` is the row's own folder on the chain; for a sub-folder, the
    // folder it lies in. Both in Qt's form.
    FolderItem(const QString &label, const QString &base, int level, bool subfolder);

    QVariant data(int role) const override;
    QString folder() const;

private:
    QString m_label;
    QString m_base;
    int m_level;
    bool m_subfolder;
};

} // namespace vantori
