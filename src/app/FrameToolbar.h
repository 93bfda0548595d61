#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

// A toolbar picture. Button pictures borrow their pressed and released
// looks from hidden store pictures while the mouse works on them; icons
// only click.
class ToolbarPicture : public QLabel {
    Q_OBJECT

public:
    ToolbarPicture(const QString &name, const QPixmap &picture, QWidget *parent);

    // The pressed look comes from `pressedStore`, the released one from
    // `releasedStore`, or from the picture shown at start when null.
    void setLooks(QLabel *pressedStore, QLabel *releasedStore);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showLook(bool pressed);
    bool isOver(const QPoint &pos) const;

    QPixmap startPicture_;
    QPointer<QLabel> pressedStore_;
    QPointer<QLabel> releasedStore_;
};

// The frame's toolbar strip `picToolbar` with its pictures.
class FrameToolbar : public QWidget {
    Q_OBJECT

public:
    explicit FrameToolbar(QWidget *parent = nullptr);

    ToolbarPicture *picture(const QString &name) const;
    // The pictures that act on a document (cut, copy, paste, save and
    // preview) show, enabled, exactly while a document window is open.
    void followDocuments(bool anyOpen);
};
