// The product's name and version, defined once for every place that shows them.
#pragma once

#define VYN_PRODUCT_NAME "Vyn"
#define VYN_EDITION_NAME "KalverEdition"
#define VYN_VERSION "0.1.0"
