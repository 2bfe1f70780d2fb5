#include "simulation/TextVariants.h"

#include "state/Random.h"

int32_t KeptTextVariant(int32_t& field, int32_t size)
{
    if (field < 1 || field > size) field = Random(size) + 1;
    return field;
}
