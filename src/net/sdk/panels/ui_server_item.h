#pragma once

#include "platform/scene/common.h"

/// On a server's entry, whose object is named by the server's number.
class UIServerItem : public Component {
public:
    static void Describe(Fields<UIServerItem>& fields);

    /// Throws when the name is no number.
    void OnToggleServerItemClick();

    /// The entry that was clicked last.
    static int serverItemId;
};
