#pragma once

#include <QWidget>

class Alert;
class QLabel;
class QVBoxLayout;

// The look of Alert: the background art drawn by its nine-slice grid, the header label and the
// content group (a vertical layout). States "disabled" and "normal" look the same.
class AlertSkin final : public QWidget {
    Q_OBJECT
public:
    explicit AlertSkin(QWidget *parent = nullptr);

    QLabel *headerDisplay() const { return m_headerDisplay; }
    QWidget *contentGroup() const { return m_contentGroup; }
    QVBoxLayout *contentLayout() const { return m_contentLayout; }

    QString currentState() const;

    // The host's grid, as the edges of the art's centre piece, and the art's size.
    int sliceTop() const { return m_sliceTop; }
    int sliceRight() const { return m_sliceRight; }
    int sliceBottom() const { return m_sliceBottom; }
    int sliceLeft() const { return m_sliceLeft; }
    int boundsWidth() const { return m_boundsWidth; }
    int boundsHeight() const { return m_boundsHeight; }

    // Reads the host's grid and size again (at attachment and when either changes).
    void readHostRectangles();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Alert *hostAlert() const;

    QLabel *m_headerDisplay;
    QWidget *m_contentGroup;
    QVBoxLayout *m_contentLayout;
    int m_sliceTop = 0;
    int m_sliceRight = 0;
    int m_sliceBottom = 0;
    int m_sliceLeft = 0;
    int m_boundsWidth = 0;
    int m_boundsHeight = 0;
};
