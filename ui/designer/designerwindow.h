#pragma once

#include "crosshairdesign.h"
#include "programfolders.h"

#include <QList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QFormLayout;

namespace vantori {

class ColourChooser;
class CrosshairOperation;
class DesignPreview;
class MessageSink;

// The crosshair designer: a window of its own where the player puts a
// crosshair together from a dot, a cross, a circle and diagonal arms, sees
// it as the preview frame would show it, and saves or installs the bitmap.
// Every design is also a share code, copied and pasted through the
// clipboard. Hidden rather than destroyed when closed.
class DesignerWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesignerWindow)

public:
    DesignerWindow(const ProgramFolders &folders, MessageSink *messages, QWidget *parent = nullptr);
    ~DesignerWindow() override;

    void setDesign(const CrosshairDesign &design);
    CrosshairDesign design() const { return m_design; }
    QString code() const;
    // The picture as the preview shows it, at its own size.
    QImage picture() const;

    // Where "Save…" starts and "Install" saves: DesignsFolder() unless set.
    void setSaveFolder(const QString &folder) { m_saveFolder = folder; }
    QString saveFolder() const { return m_saveFolder; }
    // The base folder Install works on, asked for at each install.
    void setBaseFolderSource(std::function<QString()> source) { m_baseFolder = std::move(source); }
    // The file "Save…" writes, asked of the player with a file dialog
    // unless a test sets its own; an empty answer cancels.
    using SavePathChooser = std::function<QString(const QString &suggested)>;
    void setSavePathChooser(SavePathChooser chooser) { m_choosePath = std::move(chooser); }

    void copyCode();
    void pasteCode();
    // Loads a code; a refused one leaves the design as it was and says why.
    bool loadCode(const QString &code);
    void save();
    void install();
    bool isInstalling() const;

signals:
    // An install has ended, done or not.
    void crosshairInstalled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct NumberSetting
    {
        int CrosshairDesign::*field;
        QSlider *slider;
        QSpinBox *spin;
    };
    struct SwitchSetting
    {
        bool CrosshairDesign::*field;
        QCheckBox *box;
    };

    void buildControls();
    QWidget *buildPictureGroup();
    QWidget *buildElementGroups();
    QWidget *buildCodeRow();
    QWidget *buildButtons();
    void addNumber(QFormLayout *form, const char *name, const QString &label, int CrosshairDesign::*field, int low,
                   int high);
    QCheckBox *addSwitch(QFormLayout *form, const char *name, const QString &label, bool CrosshairDesign::*field);
    void addArms(QFormLayout *form);
    ColourChooser *addColour(QFormLayout *form, const QString &label, DesignColour CrosshairDesign::*field);
    void showDesign();
    void redraw();
    bool mayReplace(const QString &folder, const QString &name);
    void endInstall();

    ProgramFolders m_folders;
    MessageSink *m_messages;
    CrosshairDesign m_design;
    QString m_saveFolder;
    std::function<QString()> m_baseFolder;
    SavePathChooser m_choosePath;

    QList<NumberSetting> m_numbers;
    QList<SwitchSetting> m_switches;
    QList<QCheckBox *> m_armBoxes;
    QList<QPair<DesignColour CrosshairDesign::*, ColourChooser *>> m_colours;
    QComboBox *m_presets = nullptr;
    QComboBox *m_depth = nullptr;
    QLineEdit *m_code = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_install = nullptr;
    DesignPreview *m_preview = nullptr;
    CrosshairOperation *m_operation = nullptr;
    QString m_installing; // the file an install runs on
};

} // namespace vantori
