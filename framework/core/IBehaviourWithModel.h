#pragma once

namespace Core {

class Observable;

// A view bound to one model, whatever the model's type (writing Model through its base).
class IBehaviourWithModel {
public:
    virtual ~IBehaviourWithModel() = default;
    // A model of another type than the view's is refused with std::invalid_argument.
    virtual void SetModelObject(Observable* model) = 0;
};

} // namespace Core
