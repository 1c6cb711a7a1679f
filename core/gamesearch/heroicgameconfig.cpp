/*
 * Parses a JSON document with Qt and walks it recursively, gathering the prefix paths into one
 * list handed down by reference; a path named twice is listed twice.
 */
#include "heroicgameconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace vantori {

namespace {

// Heroic nests its settings two levels deep; deeper values are not its.
constexpr int kDeepest = 16;

void collect(const QJsonValue &value, int depth, QStringList &prefixes)
{
    // The root has depth 0, so an object or array at depth 16 is still read and one at 17 is not,
    // which bounds the recursion.
    if (depth > kDeepest)
        return;
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            collect(items.at(i), depth + 1, prefixes);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A "winePrefix" that is not text takes the else branch and is searched like any other
        // value.
        if (it.key() == QLatin1String("winePrefix") && it.value().isString()) {
            if (const QString prefix = it.value().toString(); !prefix.isEmpty())
                prefixes << prefix;
        } else {
            collect(it.value(), depth + 1, prefixes);
        }
    }
}

} // namespace

QStringList ReadHeroicWinePrefixes(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    QStringList prefixes;
    if (document.isObject())
        collect(document.object(), 0, prefixes);
    else if (document.isArray())
        collect(document.array(), 0, prefixes);
    return prefixes;
}

} // namespace vantori
