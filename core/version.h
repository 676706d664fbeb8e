// The product's name and version, defined once for every place that shows them.
#pragma once

#define VYN_PRODUCT_NAME "Vyn"
#define VYN_VERSION "0.1.0"
// Authorship and contact details the About dialog shows.
#define VYN_COPYRIGHT_YEARS "2025-2026"
#define VYN_AUTHOR "The Vyn developers"
#define VYN_EMAIL_SUPPORT "support@vyn.example"
#define VYN_EMAIL_SALES "sales@vyn.example"
#define VYN_WEB "https://vyn.example"
