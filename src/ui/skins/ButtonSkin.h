#pragma once

#include "skins/Skin.h"

#include <QColor>
#include <QHash>
#include <optional>

class QLabel;
class SkinImage;

// A look of a button: `background` art under a `labelDisplay` label. The art and the label colour
// of each state come from fixed tables; a state the art table does not name shows the resting art,
// and a state without a label colour shows the colour the style sheet gives the label.
class ButtonSkin : public Skin {
    Q_OBJECT
public:
    explicit ButtonSkin(QWidget *parent = nullptr);

    QStringList states() const override;
    QString initialState() const override { return DISABLED; }

    SkinImage *background() const { return m_background; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    void setLabel(const QString &text) override;

    // The art the look shows in a state ("" for none).
    QString artForState(const QString &state) const;
    // The label colour the look sets in a state; nullopt where the style's colour shows.
    std::optional<QColor> labelColorForState(const QString &state) const;
    // The label's colour as shown now.
    QColor labelColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Half seen while its button is disabled (for looks whose art has no disabled state).
    void setDimmedWhenDisabled(bool dimmed);

protected:
    void setArt(const QString &restingArt, const QHash<QString, QString> &byState);
    void setLabelColors(const QHash<QString, QColor> &byState);
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;
    // Where the label sits inside the look.
    virtual QRect labelRect() const;

private:
    SkinImage *m_background;
    QLabel *m_labelDisplay;
    QString m_restingArt;
    QHash<QString, QString> m_art;
    QHash<QString, QColor> m_labelColors;
    bool m_dimmedWhenDisabled = false;
};
