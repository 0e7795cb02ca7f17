// What the two trainers of a "程序实例" section share, the error-correction trainer Form7 and the
// programming trainer Form8: the "习题类型" box with its two types, the set list of the browser's chapter,
// the key of the shown exercise (the chapter caption, which Label3 shows, and the set index of List1) and
// the switch to the other type for the same chapter.
#pragma once

#include "forms/Controls.h"
#include "forms/FormWindow.h"
#include "study/CaptionFrame.h"
#include "study/TrainerTexts.h"

#include <optional>

class QComboBox;
class QListWidget;
class QTextEdit;

class ExerciseTrainer : public FormWindow {
    Q_OBJECT
public:
    static inline const QString TypeFix = QStringLiteral("改错题");
    static inline const QString TypeProgram = QStringLiteral("编程题");
    // The type box lists the two types, in this order. A pick goes by the item's place in the list
    // (trainer_texts::typeAt); the item's text only shows the type.
    enum class Type { Fix, Program };

    // The chapter caption, Label3, and the section caption, Label4.
    void setChapter(const QString& caption);
    void setSection(const QString& caption);
    // The trainer's own type in the type box and the first set chosen, which shows its entry.
    void showFirstSet(trainer_texts::Opening opening);

protected:
    // `type` is the trainer's own type.
    ExerciseTrainer(FormRegistry& registry, Type type);

    // The heading: the caption frame, then "习题类型" (Label2) at typeLabel with the type box Combo3 and
    // the set list List1 beside the frame. Places in twips.
    void addHeading(const caption_frame::Design& captions, forms::Box typeLabel);

    // The load handler: the two types, and "第一套" (and "第二套") as many as the trainer lists for the
    // chapter chosen in the browser.
    void listTypesAndSets(int (*listedSets)(int chapterIndex));

    // Opens the trainer of the other type on the first set of the same chapter and hides this one.
    void switchToType(WindowId trainer);

    // What the bank holds for the chapter caption and the chosen set: the text of the display box and
    // the text of the answer window.
    struct EntryTexts {
        QString shown;
        QString answer;
    };
    virtual std::optional<EntryTexts> entryTexts(const QString& chapterCaption, int setIndex) const = 0;
    // The chosen set's text into the display box; a set without an entry leaves the box as it is.
    void showEntry(QTextEdit* box);
    // The chosen set's answer in the answer window; a set without an entry shows the window empty, never
    // the answer of another exercise.
    void showEntryAnswer();

    const Type m_type;
    QComboBox* m_typeBox = nullptr;
    QListWidget* m_setList = nullptr;
    caption_frame::Captions m_captions;
};
