// A set of diagram type codes written as single codes and inclusive ranges:
//     const DiagramTypeSet projections{{6, 7}, {12, 12}, {27, 27}};
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

class DiagramTypeSet {
public:
    DiagramTypeSet(std::initializer_list<std::pair<int, int>> ranges) : ranges_(ranges) {}
    bool contains(int type) const
    {
        for (const auto& [from, to] : ranges_)
            if (type >= from && type <= to)
                return true;
        return false;
    }

private:
    std::vector<std::pair<int, int>> ranges_;
};
