/*
 * Shows one centred label and counts refreshes in a static, which runs on across instances, so a
 * test resets it or compares differences.
 */
#include "standin/HomeView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace standin {
int HomeView::refreshCount = 0;

HomeView::HomeView()
{
    setTitle(QStringLiteral("HomeView"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Home"), this), 0, Qt::AlignCenter);
}

AnalyticsViewData HomeView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Home"));
}

void HomeView::refreshData()
{
    ++refreshCount;
}
} // namespace standin
