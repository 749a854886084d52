#pragma once

#include "skins/Skin.h"

class QFrame;

// The framed areas of the equipment status screen: a line on each side that the screen can hide one
// by one, so neighbouring frames share a single line between them. The content sits in
// `contentGroup`. Both states draw alike; the lines' colour and weight belong to the style sheet.
class BorderContainerUniqueSides final : public Skin {
    Q_OBJECT
public:
    static constexpr int LINE_WEIGHT = 2;

    explicit BorderContainerUniqueSides(QWidget *parent = nullptr);

    QStringList states() const override { return {DISABLED, NORMAL}; }
    QString initialState() const override { return DISABLED; }

    QFrame *topLine() const { return m_topLine; }
    QFrame *rightLine() const { return m_rightLine; }
    QFrame *bottomLine() const { return m_bottomLine; }
    QFrame *leftLine() const { return m_leftLine; }
    QWidget *contentGroup() const override { return m_contentGroup; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutParts();

    QFrame *m_topLine;
    QFrame *m_rightLine;
    QFrame *m_bottomLine;
    QFrame *m_leftLine;
    QWidget *m_contentGroup;
};
