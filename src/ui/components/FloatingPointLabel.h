#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A decimal number in two labels: the whole part, and the fraction from the first "." on in a
// second label that shows only when the text has a ".". The gap between them may be negative, so
// that the fraction tucks in against the large digits.
class FloatingPointLabel final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit FloatingPointLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int gap() const { return m_gap; }
    void setGap(int gap);

    QLabel *label1() const { return m_label1; }
    QLabel *label2() const { return m_label2; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateLabels();
    void place();

    QString m_text;
    int m_gap = 0;
    QLabel *m_label1;
    QLabel *m_label2;
};
