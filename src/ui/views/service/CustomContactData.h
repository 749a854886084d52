#pragma once

#include "IViewData.h"
#include "viewModels/CustomServiceInformation.h"

// The contact as typed, handed to the preview; the input screen's own data from then on, so its
// fields show it again when the preview is popped.
class CustomContactData final : public IViewData {
public:
    CustomContactData(CustomServiceInformation::Contact typed, int index)
        : contact(std::move(typed)), serviceViewIndex(index)
    {
    }

    CustomServiceInformation::Contact contact;
    // The input screen's place on the stack.
    int serviceViewIndex;
};
