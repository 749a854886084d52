#pragma once

#include "IViewData.h"
#include "viewModels/ZoneNameRequest.h"

// The zone-name request as the zone-name screens hand it on: the screens that share one object
// see each other's choice (the menu, the first page of common names and the custom name).
class ZoneNameRequestData final : public IViewData {
public:
    explicit ZoneNameRequestData(ZoneNameRequest chosen) : request(std::move(chosen)) {}

    ZoneNameRequest request;
};
