#pragma once

// Something that releases what it holds (subscriptions, pooled objects) when told to.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
