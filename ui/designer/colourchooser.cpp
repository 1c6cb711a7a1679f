/*
 * Offers the palette's colours in a combo box and any other colour through Qt's colour dialog.
 * Each palette entry stores its packed RGB as an int in the item data, and an entry without data
 * stands for a colour outside the palette. A choice made by the user goes through choose(), which
 * updates the list and then emits colourChanged. setColour() alone updates the list and emits
 * nothing.
 */
#include "colourchooser.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantori {

namespace {

QColor toColor(DesignColour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QIcon swatch(DesignColour colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(toColor(colour));
    return QIcon(pixmap);
}

} // namespace

ColourChooser::ColourChooser(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_list(new QComboBox(this))
    , m_pick(new QPushButton(tr("Pick\xe2\x80\xa6"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_pick);
    for (const NamedColour &named : CrosshairPalette())
        m_list->addItem(swatch(named.colour), named.name,
                        QVariant::fromValue(int(qRgb(named.colour.red, named.colour.green, named.colour.blue))));
    m_list->setAccessibleName(name);
    m_pick->setAccessibleName(tr("Pick %1").arg(name));
    m_pick->setToolTip(m_pick->accessibleName());
    connect(m_list, &QComboBox::activated, this, [this](int index) {
        // qRgb() sets alpha to 255, so the stored int is negative: 255, 0, 0 is 0xffff0000, kept
        // as -65536. The cast back to QRgb restores the same bits.
        const QRgb rgb = QRgb(m_list->itemData(index).toInt());
        // The entry without data exists only while the current colour is outside the palette, so
        // choosing it again changes nothing.
        if (m_list->itemData(index).isValid())
            choose({quint8(qRed(rgb)), quint8(qGreen(rgb)), quint8(qBlue(rgb))});
    });
    connect(m_pick, &QPushButton::clicked, this, &ColourChooser::pick);
}

void ColourChooser::setColour(DesignColour colour)
{
    m_colour = colour;
    const QSignalBlocker blocker(m_list);
    const int index = m_list->findData(int(qRgb(colour.red, colour.green, colour.blue)));
    const int other = m_list->findData(QVariant());
    if (index >= 0) {
        if (other >= 0)
            m_list->removeItem(other);
        m_list->setCurrentIndex(m_list->findData(int(qRgb(colour.red, colour.green, colour.blue))));
        return;
    }
    const QString text = tr("Other (%1)").arg(toColor(colour).name());
    if (other >= 0) {
        m_list->setItemText(other, text);
        m_list->setItemIcon(other, swatch(colour));
    } else {
        // Added without item data, which is how findData(QVariant()) recognises it next time.
        m_list->addItem(swatch(colour), text);
    }
    m_list->setCurrentIndex(m_list->findData(QVariant()));
}

void ColourChooser::choose(DesignColour colour)
{
    setColour(colour);
    emit colourChanged(colour);
}

void ColourChooser::pick()
{
    const QColor picked = QColorDialog::getColor(toColor(m_colour), this, m_list->accessibleName());
    // A cancelled dialog returns an invalid colour, and the current one stays.
    if (picked.isValid())
        choose({quint8(picked.red()), quint8(picked.green()), quint8(picked.blue())});
}

} // namespace vantori
