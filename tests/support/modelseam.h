#pragma once

#include "models/modelpage.h"

namespace guscino::models {

// Values of the model page that the child would take long to reach: a speed, a count of
// model requests.
struct ModelPageSeam {
    static void setRitardo(ModelPage &page, float ritardo) { page.m_ritardo = ritardo; }
    static void setContatore(ModelPage &page, std::int16_t contatore) { page.m_contatore = contatore; }
};

} // namespace guscino::models
