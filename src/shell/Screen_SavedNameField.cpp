/*
 * Gives an edit field the length limit and the typed-text filter of the save format.
 */
#include "shell/Screen_SavedNameField.h"

#include "platform/Edit.h"
#include "state/SaveGameFormat.h"
#include "state/Text1252.h"

void TakeOnlySavableNames(Edit& field)
{
    field.SetMaxLength(static_cast<int>(MaxRecordText));
    field.SetTypedFilter(SavableText);
}
