/*
 * Builds the caption frame of a trainer and keeps each caption's text and label in step. The
 * Captions that add returns holds the strings itself but only points to the labels, which belong
 * to the frame. A copy therefore writes to the same labels, and the setters need the frame to be
 * alive.
 */
#include "study/CaptionFrame.h"

#include "forms/Design.h"

#include <QGroupBox>
#include <QLabel>

using namespace forms;

namespace caption_frame {

Captions add(QWidget* parent, const Design& design)
{
    const int ruleTop = 720;
    QGroupBox* frame = addFrame(parent, design.frameName, QString(), design.frame);
    Captions captions;
    captions.m_chapter = design.chapterLabel;
    // The label's name is used only when the optional is unset; an empty text that is set gives an
    // empty caption.
    captions.m_section = design.sectionDesignText.value_or(design.sectionLabel);
    captions.m_chapterLabel = addLabel(frame, design.chapterLabel, captions.m_chapter, design.chapter);
    addLine(frame, QStringLiteral("Line1"), design.ruleFrom, ruleTop, design.ruleTo, ruleTop);
    captions.m_sectionLabel = addLabel(frame, design.sectionLabel, captions.m_section, design.section);
    for (QLabel* caption : {captions.m_chapterLabel, captions.m_sectionLabel}) {
        setDesignFont(caption, face::Kai, 18);
        setAlignment(caption, AlignCenter);
    }
    return captions;
}

void Captions::setChapter(const QString& caption)
{
    m_chapter = caption;
    setTextOf(m_chapterLabel, caption);
}

void Captions::setSection(const QString& caption)
{
    m_section = caption;
    setTextOf(m_sectionLabel, caption);
}

}  // namespace caption_frame
