#pragma once

namespace qv {

class Resources;

// The protector: a soft bubble round the bird that lasts a moment.
void RegisterShieldTemplate(Resources& resources);

}  // namespace qv
