#include "busyindicator.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vantori {

BusyIndicator::BusyIndicator(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // No range: the bar moves to and fro.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(10);
    m_label->setAlignment(Qt::AlignCenter);
    // A long text (a long file name, another language) takes more lines.
    m_label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 5);
    layout->setSpacing(3);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
}

void BusyIndicator::setText(const QString &text)
{
    m_label->setText(text);
    m_bar->setAccessibleName(text);
}

QString BusyIndicator::text() const
{
    return m_label->text();
}

void BusyIndicator::placeAtFoot(const QRect &area)
{
    const int height = std::min(heightForWidth(area.width()), area.height());
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

} // namespace vantori
