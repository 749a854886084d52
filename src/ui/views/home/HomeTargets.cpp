/*
 * Turns the model's locations document and system configuration into the lists, titles and rules
 * of the home screen's chooser. Locations and systems come from the document, where a system is
 * looked up under the selected location; zones and the loaded system's name come from the
 * configuration. Nothing is cached, so each call follows the model's current selection.
 */
#include "HomeTargets.h"

#include "data/Model.h"
#include "data/MySolvaneData.h"
#include "data/MySolvaneSystemData.h"
#include "xml/XmlUtil.h"

#include <cmath>
#include <vector>

namespace {

// The nodes are handles into the document and do not keep it alive, so use them at once and do not
// store them.
std::vector<pugi::xml_node> locationNodes()
{
    const std::shared_ptr<MySolvaneData> locations = Model::locationsData();
    if (!locations)
        return {};
    return XmlUtil::children(locations->root(), QStringLiteral("location"));
}

// An index outside the list gives a null node, from which the lookups built on it yield no systems
// and an empty title.
pugi::xml_node selectedLocation()
{
    const std::vector<pugi::xml_node> nodes = locationNodes();
    const int index = Model::locationIndex();
    if (index < 0 || index >= int(nodes.size()))
        return {};
    return nodes[size_t(index)];
}

std::vector<pugi::xml_node> systemNodes()
{
    return XmlUtil::children(XmlUtil::child(selectedLocation(), QStringLiteral("systems")),
                             QStringLiteral("system"));
}

QString linkTitle(const pugi::xml_node &node)
{
    return XmlUtil::attribute(XmlUtil::child(node, QStringLiteral("link"), XmlUtil::ATOM_NS),
                              QStringLiteral("title"));
}

// The index is the list size before the append, so it equals the node's position: 0, 1, 2. A node
// without a title keeps its place, or later indexes would shift.
QList<TargetItem> titled(const std::vector<pugi::xml_node> &nodes)
{
    QList<TargetItem> items;
    for (const pugi::xml_node &node : nodes) {
        TargetItem item;
        item.label = linkTitle(node);
        item.index = int(items.size());
        items.append(item);
    }
    return items;
}

} // namespace

QList<TargetItem> HomeTargets::locations()
{
    return titled(locationNodes());
}

QList<TargetItem> HomeTargets::systems()
{
    return titled(systemNodes());
}

QList<TargetItem> HomeTargets::zones()
{
    QList<TargetItem> items;
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    if (!system)
        return items;
    for (const XmlElementView &zone : system->enabledZones()) {
        const double id = XmlUtil::parseNumber(zone.attribute(QStringLiteral("id")));
        // Only whole ids from 1 to ZONE_COUNT pass: "2" is kept, while "0", "1.5" and text that is
        // not a number are skipped. This makes the cast to int below exact.
        if (std::isnan(id) || id < 1 || id > Model::ZONE_COUNT || id != std::floor(id))
            continue;
        TargetItem item;
        item.label = zone.childText(QStringLiteral("name"));
        item.index = int(id);
        items.append(item);
    }
    return items;
}

int HomeTargets::locationCount()
{
    return int(locationNodes().size());
}

int HomeTargets::systemCount()
{
    return int(systemNodes().size());
}

bool HomeTargets::zoningEnabled()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    return system && system->zoningEnabled();
}

QString HomeTargets::locationTitle()
{
    return linkTitle(selectedLocation());
}

QString HomeTargets::systemTitle()
{
    const std::vector<pugi::xml_node> nodes = systemNodes();
    const int index = Model::systemIndex();
    if (index < 0 || index >= int(nodes.size()))
        return QString();
    return linkTitle(nodes[size_t(index)]);
}

QString HomeTargets::systemName()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    return system ? system->name() : QString();
}

QString HomeTargets::zoneName()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    return system ? system->getZoneName(Model::zoneIndex()) : QString();
}

// A line shows only between two visible entries, so above counts those already placed. With 1
// location, 2 systems and zoning, the system comes first without a line, above becomes 1, and the
// zone gets its line. With zoning alone there are no lines.
HomeTargets::Dropdown HomeTargets::dropdown(int locationCount, int systemCount, bool zoning)
{
    Dropdown shown;
    int above = 0;
    shown.location = locationCount >= 2;
    if (shown.location)
        above = 1;
    shown.system = systemCount >= 2;
    if (shown.system) {
        shown.locationSystemSeparator = above > 0;
        ++above;
    }
    shown.zone = zoning;
    if (shown.zone)
        shown.systemZoneSeparator = above > 0;
    return shown;
}

bool HomeTargets::locationToggleEnabled(int locationCount, int systemCount, bool zoning)
{
    return locationCount > 1 || systemCount > 1 || zoning;
}
