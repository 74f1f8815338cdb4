#!/usr/bin/env python3
"""Writes the survey window's template (content/templates/Windows/SurveyHud.json) and places it
in the start scene, as tools/windowgen/playwindows.py does for the windows of play (whose
building blocks this script shares). Run from the repository root; edit this file, not the
JSON.

    python3 tools/windowgen/surveywindows.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from playwindows import (PAPER, WHITE, button, full, image, node, place_in_start, rect, ref,  # noqa: E402
                         text, write_template)

ANSWERS = "ABCD"
GREY = (0.75, 0.75, 0.75, 1)


def answer(w, letter, y):
    """One answer: a toggle whose face lights up while ticked (child "Checked"), with its label."""
    a = "%s.Answer%s" % (w, letter)
    return node("Answer" + letter, [rect((0.5, 1), None, (0, y), (760, 110)),
                                    image("UI/Common/Slot", [0.95, 0.88, 0.72, 1]),
                                    {"type": "Toggle", "fields": {"isOn": False, "group": ref(w + ".Answers")}}], [
        node("Checked", [rect((0, 0.5), None, (60, 0), (60, 60)), image("UI/Common/ButtonYellow",
                                                                         [1.0, 0.8, 0.25, 1])]),
        node("Label", [rect((0, 0), (1, 1), (60, 0), (-140, 0)), text("", 38)], object_id=a + ".Label"),
    ], a)


def survey_hud():
    """The survey: a question, up to four answers, the reward and the confirm button. The
    backdrop fades; the content slides up from below the screen."""
    w = "SurveyHud"
    c = w + ".Content"
    return node(w, [full(), {"type": "SurveyHudView", "fields": {
        "_bgGroup": ref(w + ".Backdrop"), "_content": ref(c), "_closeButton": ref(w + ".Close"),
        "_sureButton": ref(w + ".Sure"), "_questionText": ref(w + ".Question"),
        **{"Answer" + x: ref("%s.Answer%s" % (w, x)) for x in ANSWERS},
        "_toggleGroup": ref(w + ".Answers"), "_award": ref(w + ".Award"), "_awardNumText": ref(w + ".Award.Num"),
        "panelType": 1}}], [
        node("Backdrop", [full(), image("UI/Common/Mask", [0, 0, 0, 0.55]), {"type": "CanvasGroup"}],
             object_id=w + ".Backdrop"),
        node("Content", [rect((0.5, 0.5), None, (0, 0), (900, 1200)), image("UI/Common/Panel", PAPER)], [
            node("Title", [rect((0.5, 1), None, (0, -70), (760, 90)), text("问卷调查", 52)]),
            button("CloseButton", w + ".Close", "X", (-60, -60), (100, 100), "UI/Common/ButtonGrey", GREY, (1, 1)),
            node("Question", [rect((0.5, 1), None, (0, -210), (780, 160)), text("", 40)], object_id=w + ".Question"),
            # The answers hang from the group's top edge, below the question.
            node("Answers", [rect((0.5, 1), None, (0, -330), (780, 520), (0.5, 1)),
                             {"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}],
                 [answer(w, x, -50 - 125 * i) for i, x in enumerate(ANSWERS)], w + ".Answers"),
            node("Award", [rect((0.5, 0), None, (0, 300), (200, 180))], [
                node("Icon", [rect((0.5, 1), None, (0, -60), (110, 110)), image("")]),
                node("Num", [rect((0.5, 0), None, (0, 20), (200, 50)), text("", 36)], object_id=w + ".Award.Num"),
            ], w + ".Award"),
            button("SureButton", w + ".Sure", "提交", (0, 110)),
        ], c),
    ], w, active=False)


def main():
    tree = survey_hud()
    write_template(tree)
    place_in_start([tree])


if __name__ == "__main__":
    main()
