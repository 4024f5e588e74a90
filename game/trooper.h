#pragma once
// A trooper walks the wall of the field and kills the marker when they meet.

#include "game/entity.h"

#include <vector>

class cEnemyTrooper : public cEntity
{
  public:
    cEnemyTrooper();
    // Never: a trooper is caught when a capture cuts away its stretch of wall.
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    void Update(bool frozen) override;

    // The first wall segment of `field` (closed) the trooper stands on; false when it stands on none.
    bool FindWallSegment(const std::vector<sVector2>& field, uint32_t& segment) const;

    // The wall segment walked, numbered from 0 by its start point: it runs from field point
    // wallSegment to field point wallSegment + 1 (unlike the field's edge numbers, which name an
    // edge by its end point).
    uint32_t wallSegment = 0;
};
