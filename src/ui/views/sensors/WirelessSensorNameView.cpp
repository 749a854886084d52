/*
 * Edits the name of one wireless sensor. init fills the field from the entry handed over; Save
 * tries the rename on the configuration held by Model and lets the base post it only if something
 * was written. All other ways through the handlers here close without a post. m_closingName
 * carries the outcome: it is set before the screen closes, and createReturnObject hands it to the
 * screen below.
 */
#include "WirelessSensorNameView.h"

#include "components/FilteredTextField.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/WirelessSensorSettings.h"
#include "views/sensors/WirelessSensorNameData.h"
#include "views/sensors/WirelessSensorNameResult.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
constexpr int FIELD_WIDTH = 420;

// Any character but control characters, which the wall control could not show.
QRegularExpression namePattern()
{
    // The anchors make the rule cover the whole text, and the star lets an empty field pass. Tab
    // and line breaks fall into the first range; 007F is the delete character.
    return QRegularExpression(QStringLiteral("^[^\\x{0000}-\\x{001F}\\x{007F}]*$"));
}
} // namespace

WirelessSensorNameView::WirelessSensorNameView(QWidget *parent) : MySolvaneSensorsModalView(parent)
{
    setObjectName(QStringLiteral("WirelessSensorNameView"));
    setTitle(QStringLiteral("Wireless Sensor Name"));

    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_nameTextInput = new FilteredTextField;
    m_nameTextInput->setObjectName(QStringLiteral("nameTextInput"));
    m_nameTextInput->setFilter(namePattern(), WirelessSensorSettings::NAME_MAX_LENGTH);
    m_nameTextInput->setCaption(Texts::content(QStringLiteral("sensors.wirelessName.caption")));
    m_nameTextInput->setFixedWidth(FIELD_WIDTH);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("wirelessNameContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(18);
    layout->addWidget(m_titleLabel);
    layout->addStretch(1);
    layout->addWidget(m_nameTextInput, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setContent({root});
}

void WirelessSensorNameView::init()
{
    MySolvaneSensorsModalView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("sensors.wirelessName.title")));
    if (const auto data = dataAs<WirelessSensorNameData>()) {
        // Set on entry, so that leaving without Save hands back the name the sensor came with.
        m_closingName = data->sensor().name();
        m_nameTextInput->setText(m_closingName);
    }
}

void WirelessSensorNameView::doneClickHandler()
{
    const auto data = dataAs<WirelessSensorNameData>();
    const QString entered = m_nameTextInput->text();
    // The screen's own entry is a copy and gives just the sensor index; the rename is made in the
    // configuration held by Model. When it reports false, there is nothing to post.
    if (data && WirelessSensorSettings::rename(Model::sensorConfigData().get(), data->sensor().sensorIndex(),
                                               entered)) {
        // Cut to the limit the field is filtered with, so the name handed back cannot be longer
        // than that.
        m_closingName = entered.left(WirelessSensorSettings::NAME_MAX_LENGTH);
        // The new name goes to the service now, or it would be lost at the next load.
        setViewHasChanges(true);
        // The base does the post, so the change flag and the closing name must be set before this
        // call.
        MySolvaneSensorsModalView::doneClickHandler();
        return;
    }
    // Nothing was written, so the sensor's own name goes back and not the typed text, which the
    // settings screen would otherwise show.
    if (data)
        m_closingName = data->sensor().name();
    closeKeepingEdits();
}

void WirelessSensorNameView::backClickHandler()
{
    // Nothing was written, so nothing is put back.
    closeKeepingEdits();
}

bool WirelessSensorNameView::backKeyPressedHandler()
{
    return false;
}

ViewData WirelessSensorNameView::createReturnObject()
{
    return std::make_shared<WirelessSensorNameResult>(m_closingName);
}
