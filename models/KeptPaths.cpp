// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptPaths.h"

namespace curves {

// Holds the latest launches in a bounded queue: the oldest drops out at the cap, while numbering
// runs on until clear starts it again.
void KeptPaths::keep(const Orbit &orbit)
{
    if (paths_.size() == kMaxKept)
        paths_.pop_front();
    paths_.push_back({orbit, ++launches_});
}

void KeptPaths::clear()
{
    paths_.clear();
    launches_ = 0;
}

std::vector<ThirdLaw> KeptPaths::thirdLawTable() const
{
    std::vector<ThirdLaw> rows;
    for (const Kept &kept : paths_)
        if (const auto row = thirdLaw(kept.orbit))
            rows.push_back(*row);
    return rows;
}

} // namespace curves
