#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace vantori {

// The tool tip of the "Options" button: the base folder in effect and
// whether the game is there. Worked out when the tip is asked for, since
// the folder can appear or vanish at any time.
class BaseFolderTip : public QObject
{
    Q_OBJECT

public:
    BaseFolderTip(QWidget *widget, std::function<QString()> baseFolder);

    // The tip for a base folder as it stands now.
    static QString describe(const QString &baseFolder);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *m_widget;
    std::function<QString()> m_baseFolder;
};

} // namespace vantori
