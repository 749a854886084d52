/*
 * Shows one piece of equipment's numbers as a two-column grid of labels. The constructor builds a
 * fixed frame with an empty grid; update() clears that grid and refills it from the
 * EquipmentListData handed to the screen, with ServiceInformation::detailRows() deciding which
 * rows exist. shownRows() reads the texts back from the labels themselves, so it reports what is
 * on display rather than what the data holds.
 */
#include "ModelSerialDetailView.h"

#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ServiceInformation.h"
#include "views/service/EquipmentListData.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int ROW_HEIGHT = 40;

QLabel *makeLabel(const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumHeight(ROW_HEIGHT);
    StyleSheet::setStyleName(label, QStringLiteral("whiteLabel largeLabel"));
    return label;
}
} // namespace

ModelSerialDetailView::ModelSerialDetailView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_layoutGroup(new QWidget), m_rows(new QGridLayout)
{
    setObjectName(QStringLiteral("ModelSerialDetailView"));
    setTitle(QStringLiteral("Model/Serial Numbers Detail"));
    setHelpID(QStringLiteral("SERVICEINFO-SIS-14-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_titleLabel->setText(Texts::content(QStringLiteral("modelSerialTitle")));

    m_layoutGroup->setObjectName(QStringLiteral("layoutGroup"));
    m_layoutGroup->setFixedWidth(GROUP_WIDTH);
    // Installing the grid on the group makes the group the parent of each label added later, so
    // update() can create its labels without one.
    m_layoutGroup->setLayout(m_rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setHorizontalSpacing(24);
    m_rows->setVerticalSpacing(2);
    m_rows->setColumnStretch(0, 1);
    m_rows->setColumnStretch(1, 1);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("modelSerialDetailContent"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 0, 24, 16);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_titleLabel);
    column->addSpacing(20);
    column->addWidget(m_layoutGroup, 0, Qt::AlignHCenter);
    column->addStretch(2);
    setContent({root});
}

void ModelSerialDetailView::update()
{
    // A layout item doesn't own its widget, so both are deleted; deleting the item alone would
    // leave the old label visible under the new rows. Without data the grid then stays empty.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto given = dataAs<EquipmentListData>();
    if (!given)
        return;
    int row = 0;
    for (const ServiceInformation::DetailRow &detail : ServiceInformation::detailRows(given->equipment)) {
        m_rows->addWidget(makeLabel(detail.label, Qt::AlignRight), row, 0);
        m_rows->addWidget(makeLabel(detail.value, Qt::AlignLeft), row, 1);
        ++row;
    }
}

QList<std::pair<QString, QString>> ModelSerialDetailView::shownRows() const
{
    QList<std::pair<QString, QString>> rows;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        // QGridLayout never lowers its row count: after six rows are replaced by three, rowCount()
        // still covers six, and the last three have no items. An empty grid also reports one row.
        const QLayoutItem *label = m_rows->itemAtPosition(row, 0);
        const QLayoutItem *value = m_rows->itemAtPosition(row, 1);
        if (!label || !value)
            continue;
        rows.append({qobject_cast<QLabel *>(label->widget())->text(),
                     qobject_cast<QLabel *>(value->widget())->text()});
    }
    return rows;
}
