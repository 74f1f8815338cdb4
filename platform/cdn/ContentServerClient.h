#pragma once

// Registers the content-server client (AppCdnDataManager) with the engine's component
// registry, so the start scene can hold it. Call once before that scene loads.
void RegisterContentServerClient();
