// The desktop colours the machine exam windows paint with, as the application palette gives them: 3-D highlights
// are QPalette::Light, inactive caption text QPalette::Midlight, active window borders QPalette::Window and window
// backgrounds QPalette::Base. Two of them may look alike on a desktop; while a DistinctSystemColours lives, the
// application palette makes them four colours apart, so that a control's colour tells which one it was given.
// It is made before the run whose windows it is for: a control takes the palette's colour when it is given it.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

class DistinctSystemColours {
public:
    static inline const QColor Highlight3D{0xff, 0xe0, 0x80};
    static inline const QColor InactiveCaptionText{0x80, 0xc0, 0xff};
    static inline const QColor ActiveBorder{0xc0, 0xff, 0xc0};
    static inline const QColor WindowBackground{0xff, 0xc0, 0xe0};

    DistinctSystemColours()
    {
        QPalette palette = m_before;
        palette.setColor(QPalette::Light, Highlight3D);
        palette.setColor(QPalette::Midlight, InactiveCaptionText);
        palette.setColor(QPalette::Window, ActiveBorder);
        palette.setColor(QPalette::Base, WindowBackground);
        QApplication::setPalette(palette);
    }
    ~DistinctSystemColours() { QApplication::setPalette(m_before); }
    DistinctSystemColours(const DistinctSystemColours&) = delete;
    DistinctSystemColours& operator=(const DistinctSystemColours&) = delete;

private:
    const QPalette m_before = QApplication::palette();
};
