/*
 * Shows a logo, a notice and a version line in one centred column. The constructor builds and
 * styles the widgets and passes them to the base as content; update() fills them from
 * AboutInformation.
 */
#include "AboutView.h"

#include "components/VectorImage.h"
#include "skins/StyleSheet.h"
#include "viewModels/AboutInformation.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int TEXT_WIDTH = 640;

QLabel *makeLabel(const QString &name, const QString &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    // The system's name comes from the user: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Word wrap needs a width to break at, and the fixed one gives both labels the same.
    label->setFixedWidth(TEXT_WIDTH);
    StyleSheet::setStyleName(label, style);
    return label;
}
} // namespace

AboutView::AboutView(QWidget *parent)
    : MySolvaneView(parent), m_logo(new VectorImage),
      m_noticeLabel(makeLabel(QStringLiteral("noticeLabel"), QStringLiteral("aboutNotice"))),
      m_versionLabel(makeLabel(QStringLiteral("versionLabel"), QStringLiteral("whiteLabel mediumLabel")))
{
    setObjectName(QStringLiteral("AboutView"));
    setTitle(QStringLiteral("About"));

    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setScaleMode(VectorImage::SCALE_LETTERBOX);

    // The layout makes the parentless logo and labels children of root, and setContent() gives
    // root to the content container, which then owns them all.
    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("aboutContent"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 0, 24, 16);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_logo, 0, Qt::AlignHCenter);
    column->addSpacing(22);
    column->addWidget(m_noticeLabel, 0, Qt::AlignHCenter);
    column->addSpacing(22);
    column->addWidget(m_versionLabel, 0, Qt::AlignHCenter);
    // Spare height is split 1 to 2, so 300 left over puts 100 above the logo and 200 below the
    // version.
    column->addStretch(2);
    setContent({root});
}

void AboutView::update()
{
    const AboutInformation::Logo logo = AboutInformation::logo();
    m_logo->setSource(logo.art);
    m_logo->setFixedSize(logo.width, logo.height);
    m_noticeLabel->setText(AboutInformation::notice());
    m_versionLabel->setText(AboutInformation::versionText());
}
