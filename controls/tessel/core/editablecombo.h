#pragma once

class QComboBox;

namespace tessel {

// Makes a drop-down editable with no completion from its rows: a typed
// name or account number is the user's own, and the control decides what
// leaving the box makes of it.
//
// QComboBox::setEditable would make a completer over the rows, which the
// control only deletes again, and build the popup's list view at once; the
// two cost more than the rest of the control together. A line edit handed
// over with a completer in place keeps the combo box from making its own;
// that stand-in is taken off again at once, and the popup's list is built
// when it is first needed, already for an editable box.
void makeEditableWithoutCompletion(QComboBox *combo);

} // namespace tessel
