/*
 * Builds a panel with one button that reports back through the data object the view was pushed
 * with, so whoever holds that object sees the change after the view has closed.
 */
#include "standin/DetailView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace standin {
DetailView::DetailView()
{
    setTitle(QStringLiteral("Detail"));
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(60, 30, 60, 30);
    auto *label = new QLabel(QStringLiteral("Details"), panel);
    label->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold;"));
    m_change = new QPushButton(QStringLiteral("Change"), panel);
    m_change->setObjectName(QStringLiteral("changeButton"));
    m_change->setProperty("styleName", QStringLiteral("topBarButton"));
    layout->addWidget(label);
    layout->addWidget(m_change, 0, Qt::AlignLeft);
    layout->addStretch();
    setContent({panel});
    // The data is looked up at click time; without a DetailData the click does nothing.
    connect(m_change, &QPushButton::clicked, this, [this] {
        if (const auto given = dataAs<DetailData>())
            given->changed = true;
    });
}
} // namespace standin
