'use strict';
module.exports = { sprites: [] };
