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
    captions.chapter = addLabel(frame, design.chapterLabel, design.chapterLabel, design.chapter);
    addLine(frame, QStringLiteral("Line1"), design.ruleFrom, ruleTop, design.ruleTo, ruleTop);
    captions.section =
        addLabel(frame, design.sectionLabel, design.sectionDesignText.value_or(design.sectionLabel), design.section);
    for (QLabel* caption : {captions.chapter, captions.section}) {
        setDesignFont(caption, face::Kai, 18);
        setAlignment(caption, AlignCenter);
    }
    return captions;
}

}  // namespace caption_frame
