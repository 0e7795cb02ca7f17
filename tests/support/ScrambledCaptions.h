// Captions only show what the program holds: no decision reads one back. A run with scrambled captions checks it
// on every road that a test walks. Around each step that the learner takes (a click, a key, a pick, a menu item, a
// timer's tick, a window shown or closed), every caption of every loaded window holds a text of its own that no
// decision could expect: each window's title, the texts of its labels, buttons, option buttons, check boxes and
// frames, of each box that takes no typing (a display box shows what the program wrote), the items of its lists, its
// menus and menu items, and every tooltip that is set. After the step each
// caption that the program did not write gets its text back, so that the road's own checks read what the program
// showed. A decision on a caption takes another way, and a caption copied to another shows a scrambled text: the
// road's checks fail either way.
//
// What the learner types or picks is input and stays as it is: text boxes, and editable drop-down boxes, whose pick
// puts its item's text into the box. A list's items are scrambled, and so are those of a drop-down box that takes no
// typing: the program reads them by their place.
// A window loaded within a step, and a caption that a step writes, show their texts until the next step: a caption
// read back within the step that wrote it is left to review.
#pragma once

namespace scrambled_captions {

// Whether this run scrambles captions: the environment's EXAM_TEST_CAPTIONS is "scrambled" (CTest runs every test
// of the windows a second time so).
bool active();

// One step of the learner: captions scrambled for its life when the run scrambles them. A step within a step
// (a click that the harness makes through clickWidget) is part of it.
class Step {
public:
    Step();
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    bool m_outermost = false;
};

}  // namespace scrambled_captions
