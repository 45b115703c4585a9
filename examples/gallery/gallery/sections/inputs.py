"""Material and iOS-style text fields."""

from vanu_kit import Control

from gallery.sections.common import demo


def build(gallery):
    log = gallery.log

    def watched(control):
        return log.watch(control, "change", "submit", "focus", "blur")

    echo = Control("text", value="Type in the first field.")
    name = watched(Control("textfield", label="Your name", hintText="First and last",
                           onChange=True, capitalization="words", width=360))

    def typed(event):
        echo.set(value=f"Hello, {event.data}!" if event.data else "Type in the first field.")

    name.on("change", typed)

    fields = [
        name, echo,
        watched(Control("textfield", label="Digits only",
                        inputFilter={"regex_string": "^[0-9]*$"}, keyboardType="number",
                        onChange=True, width=360)),
        watched(Control("textfield", label="Password", password=True, canRevealPassword=True,
                        width=360)),
        watched(Control("textfield", label="Tweet", maxLength=40, width=360,
                        helperText="At most 40 characters")),
        watched(Control("textfield", label="Notes", multiline=True, minLines=3, maxLines=5,
                        shiftEnter=True, width=360,
                        helperText="Enter submits, Shift+Enter starts a new line")),
        watched(Control("textfield", label="Outlined with an error", border="outline",
                        errorText="Something is wrong", width=360)),
        watched(Control("textfield", label="Read only", value="You cannot change this",
                        readOnly=True, width=360)),
    ]
    ios = watched(Control("cupertinotextfield", placeholderText="iOS-style field",
                          onChange=True, width=360))
    return [
        demo("Text fields", *fields,
             note="change, submit, focus and blur are logged"),
        demo("iOS-style text field", ios),
    ]
