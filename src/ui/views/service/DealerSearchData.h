#pragma once

#include "IViewData.h"
#include "viewModels/DealerSearchAnswer.h"
#include "xml/XmlElementView.h"

#include <QString>

// A search that found dealers: the search screen's own data from then on (so its code and radius
// show again when the results are popped) and what the results screen lists.
class DealerSearchData final : public IViewData {
public:
    DealerSearchData(DealerSearchAnswer answer, QString code, QString miles, int index)
        : xml(std::move(answer)), zip(std::move(code)), radius(std::move(miles)), serviceViewIndex(index)
    {
    }

    DealerSearchAnswer xml;
    QString zip;
    QString radius;
    // The search screen's place on the stack.
    int serviceViewIndex;
    // The dealer row chosen on the results screen; null until one is.
    XmlElementView dealer;
};
