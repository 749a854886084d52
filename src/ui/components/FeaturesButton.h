#pragma once

#include "components/SkinnableButton.h"

class FeaturesButtonSkin;

// A tile of the features pop-up: a button with a title and a subtitle above its caption, drawn by
// FeaturesButtonSkin unless given another look.
class FeaturesButton final : public SkinnableButton {
    Q_OBJECT
public:
    explicit FeaturesButton(QWidget *parent = nullptr);

    // Set only; they go into the look's title and subtitle labels.
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);

    FeaturesButtonSkin *featuresSkin() const;

private:
    void showTexts();

    QString m_title;
    QString m_subtitle;
};
