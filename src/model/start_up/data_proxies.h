// The data proxies that the start-up makes, in the order that it makes them.
#pragma once

namespace gm::StartUp {

/// Makes every feature's data proxy, each initialized as it is added; several make their feature's command.
void makeDataProxies();

}  // namespace gm::StartUp
