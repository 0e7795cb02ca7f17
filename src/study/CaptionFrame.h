// The caption frame at the top of every study trainer: the chapter caption and the section caption in
// 18-point Kai, centred, with a short rule (Line1) between them. What differs from trainer to trainer is
// named in the design; places in twips, those of the labels and of the rule within the frame.
#pragma once

#include "forms/Controls.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace caption_frame {

struct Design {
    QString frameName;
    forms::Box frame;
    // The chapter caption's label, which shows its own name until an opener writes a caption.
    QString chapterLabel;
    forms::Box chapter;
    // The rule between the captions runs level from ruleFrom to ruleTo.
    int ruleFrom = 0;
    int ruleTo = 0;
    QString sectionLabel;
    forms::Box section;
    // What the section caption's label shows until an opener writes a caption; by default its name.
    std::optional<QString> sectionDesignText;
};

// The chapter and the section a trainer works on: what its lookups read, held here and written by its
// openers; the frame's labels only show them. Until an opener writes them they are the design's texts.
class Captions {
public:
    Captions() = default;

    const QString& chapter() const { return m_chapter; }
    const QString& section() const { return m_section; }
    void setChapter(const QString& caption);
    void setSection(const QString& caption);

private:
    friend Captions add(QWidget* parent, const Design& design);

    QLabel* m_chapterLabel = nullptr;
    QLabel* m_sectionLabel = nullptr;
    QString m_chapter;
    QString m_section;
};

// Makes the frame in `parent` with its two captions and the rule.
Captions add(QWidget* parent, const Design& design);

}  // namespace caption_frame
