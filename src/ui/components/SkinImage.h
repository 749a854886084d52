#pragma once

#include "components/VectorImage.h"

#include <QImage>

// Art of a look. Backgrounds are sliced: the art's corners keep their drawn size and only its middle
// stretches, so one rounded drawing dresses buttons of any size. Arrows may be turned, so one chevron
// drawing points in all four directions.
class SkinImage final : public VectorImage {
    Q_OBJECT
public:
    explicit SkinImage(QWidget *parent = nullptr);
    explicit SkinImage(const QString &artName, QWidget *parent = nullptr);

    bool sliced() const { return m_sliced; }
    void setSliced(bool sliced);
    // Clockwise, in quarter turns of 90 degrees.
    int turn() const { return m_turn; }
    void setTurn(int degrees);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSliced(QPainter &painter, const std::shared_ptr<QSvgRenderer> &drawing);
    void paintTurned(QPainter &painter, const std::shared_ptr<QSvgRenderer> &drawing);

    bool m_sliced = false;
    int m_turn = 0;
    QImage m_slices;
    QString m_slicesKey;
};
