/*
 * Edits the name of zone 1 directly in Model's current record, with no copy of its own, and marks
 * the view changed so that the modal base has something to save. update() carries the record's
 * name into the heading and field, and typing carries it back. The outcome hooks count and then
 * hand over to the base.
 */
#include "standin/ZoneNameEditView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "standin/DetailView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace standin {
int ZoneNameEditView::completeCount = 0;
int ZoneNameEditView::errorCount = 0;

ZoneNameEditView::ZoneNameEditView()
{
    setTitle(QStringLiteral("Zone Name"));
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(60, 30, 60, 30);
    layout->setSpacing(16);
    m_heading = new QLabel(panel);
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold;"));
    m_name = new QLineEdit(panel);
    m_name->setObjectName(QStringLiteral("nameField"));
    m_name->setMinimumHeight(44);
    m_name->setStyleSheet(QStringLiteral("font-size: 18px; padding: 0 10px; border-radius: 8px;"
                                         "background: #0E141B; color: #EEF3F7; border: 1px solid #3A4552;"));
    m_details = new QPushButton(QStringLiteral("Details"), panel);
    m_details->setObjectName(QStringLiteral("detailsButton"));
    m_details->setProperty("styleName", QStringLiteral("topBarButton"));
    layout->addWidget(m_heading);
    layout->addWidget(m_name);
    layout->addWidget(m_details, 0, Qt::AlignLeft);
    layout->addStretch();
    setContent({panel});

    // textEdited fires for typing but not for setText(), so the fill in update() neither writes
    // the name back nor marks the view changed. Without a record, typing is dropped.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (const auto system = Model::systemData()) {
            system->setZoneName(1, text);
            setViewHasChanges(true);
        }
    });
    connect(m_details, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->pushView(ViewNavigator::factory<DetailView>(), std::make_shared<DetailData>());
    });
}

AnalyticsViewData ZoneNameEditView::getAnalyticsData() const
{
    return AnalyticsViewData(title(), {{QStringLiteral("zoneIndex"), 1}});
}

void ZoneNameEditView::update()
{
    const auto system = Model::systemData();
    const QString name = system ? system->getZoneName(1) : QString();
    // The heading falls back to "--" for a missing record and for an empty name, while the field
    // stays empty.
    m_heading->setText(name.isEmpty() ? QStringLiteral("--") : name);
    m_name->setText(name);
}

void ZoneNameEditView::syncDidComplete(const MySolvaneEvent &event)
{
    // Counted before the base handles the event, and in a static, so the number survives the view.
    ++completeCount;
    MySolvaneModalView::syncDidComplete(event);
}

void ZoneNameEditView::syncDidError(const MySolvaneEvent &event)
{
    ++errorCount;
    MySolvaneModalView::syncDidError(event);
}
} // namespace standin
