#include "game/field_split.h"

#include "framework/geometry.h"

#include <utility>

namespace
{

using tPolygon = std::vector<sVector2>;

void AppendReversed(tPolygon& to, const sVector2* line, uint32_t n)
{
    for (uint32_t i = n; i-- > 0;)
        to.push_back(line[i]);
}

} // namespace

bool SplitField(const std::vector<sVector2>& field, const sVector2* line, uint32_t n, uint32_t startEdge,
                uint32_t endEdge, sFieldSplit& split)
{
    const uint32_t c = uint32_t(field.size());
    uint32_t a = startEdge, b = endEdge;
    if (n < 2 || a < 1 || b < 1 || a >= c || b >= c)
        return false;

    tPolygon first, second;
    if (a == b)
    {
        // The pocket between the line and its edge, and the field with the line let into the edge in
        // the edge's own direction.
        first.assign(field.begin(), field.begin() + a);
        if (SameDirection(line[0], line[n - 1], field[a - 1], field[a]))
            first.insert(first.end(), line, line + n);
        else
            AppendReversed(first, line, n);
        first.insert(first.end(), field.begin() + a, field.end());
        second.assign(line, line + n);
        second.push_back(line[0]);
    }
    else
    {
        const bool reversed = a > b;
        if (reversed)
            std::swap(a, b);
        first.assign(field.begin(), field.begin() + a);
        if (reversed)
            AppendReversed(first, line, n);
        else
            first.insert(first.end(), line, line + n);
        first.insert(first.end(), field.begin() + b, field.end());
        second.assign(field.begin() + a, field.begin() + b);
        if (reversed)
            second.insert(second.end(), line, line + n);
        else
            AppendReversed(second, line, n);
        second.push_back(field[a]);
    }

    const float firstArea = PolygonArea(first.data(), uint32_t(first.size()));
    const float secondArea = PolygonArea(second.data(), uint32_t(second.size()));
    if (firstArea == 0 || secondArea == 0)
        return false;
    const bool firstCaptured = firstArea < secondArea;
    split.captured = firstCaptured ? std::move(first) : std::move(second);
    split.kept = firstCaptured ? std::move(second) : std::move(first);
    split.capturedArea = firstCaptured ? firstArea : secondArea;
    return true;
}
