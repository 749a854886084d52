#pragma once

#include "skins/ButtonSkin.h"

// A look of an arrow button: `arrow` art drawn over the `background` art, both chosen by state.
// One chevron drawing serves every direction; each look turns it its own way.
class ArrowButtonSkin : public ButtonSkin {
    Q_OBJECT
public:
    SkinImage *arrow() const { return m_arrow; }
    QString arrowArtForState(const QString &state) const;

    QSize sizeHint() const override;

protected:
    ArrowButtonSkin(int turn, QWidget *parent);
    void setArrowArt(const QString &restingArt, const QHash<QString, QString> &byState);
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SkinImage *m_arrow;
    QString m_restingArrow;
    QHash<QString, QString> m_arrowArt;
};
