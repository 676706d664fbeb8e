// Line colorizer: fills a line's colour attribute buffers from the colorization of its edit's mode.
#pragma once

struct EditRecord;
struct LineRecord;

void LineColorize(EditRecord* edit, LineRecord* line);
