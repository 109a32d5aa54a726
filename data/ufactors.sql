-- U-factor reference lists of the design-data database: one row per construction, shown in this
-- order. Columns by position: insulation, construction type, U-factor (BTUH per square foot and
-- degree F, whole assembly with inside and outside air films). Typical values as the ASHRAE
-- Handbook of Fundamentals and ACCA Manual J tables give them for these constructions, rounded.

CREATE TABLE "UCWALL1" ("Insulation" TEXT, "Construction Type" TEXT, "U-Factor" TEXT);
INSERT INTO "UCWALL1" VALUES
  ('None',   'Wood frame 2x4, siding, sheathing, 1/2 in. drywall', '.23'),
  ('R-11',   'Wood frame 2x4, batts, siding, drywall',              '.09'),
  ('R-13',   'Wood frame 2x4, batts, siding, drywall',              '.08'),
  ('R-15',   'Wood frame 2x4, high-density batts',                  '.075'),
  ('R-19',   'Wood frame 2x6, batts, siding, drywall',              '.06'),
  ('R-21',   'Wood frame 2x6, high-density batts',                  '.057'),
  ('R-13+5', 'Wood frame 2x4, batts and R-5 foam sheathing',        '.058'),
  ('R-19+5', 'Wood frame 2x6, batts and R-5 foam sheathing',        '.046'),
  ('None',   'Brick veneer on 2x4 wood frame',                      '.24'),
  ('R-13',   'Brick veneer on 2x4 wood frame, batts',               '.077'),
  ('None',   'Concrete block 8 in., no furring',                    '.51'),
  ('R-5',    'Concrete block 8 in., R-5 rigid foam',                '.14'),
  ('R-10',   'Concrete block 8 in., R-10 rigid foam',               '.08'),
  ('None',   'Basement wall below grade, 8 in. concrete',           '.10'),
  ('R-10',   'Basement wall below grade, R-10 rigid foam',          '.05');

CREATE TABLE "UCRoof1" ("Insulation" TEXT, "Construction Type" TEXT, "U-Factor" TEXT);
INSERT INTO "UCRoof1" VALUES
  ('None',  'Ceiling under vented attic, 1/2 in. drywall',   '.59'),
  ('R-11',  'Ceiling under vented attic, batts',             '.08'),
  ('R-19',  'Ceiling under vented attic, batts',             '.05'),
  ('R-30',  'Ceiling under vented attic, batts or blown',    '.032'),
  ('R-38',  'Ceiling under vented attic, batts or blown',    '.026'),
  ('R-49',  'Ceiling under vented attic, blown',             '.020'),
  ('R-60',  'Ceiling under vented attic, blown',             '.017'),
  ('None',  'Cathedral ceiling, wood deck, shingles',        '.30'),
  ('R-19',  'Cathedral ceiling 2x8 rafters, batts',          '.051'),
  ('R-30',  'Cathedral ceiling 2x10 rafters, batts',         '.035'),
  ('R-10',  'Flat roof, deck with rigid insulation',         '.08'),
  ('R-20',  'Flat roof, deck with rigid insulation',         '.045');

CREATE TABLE "UCFloor1" ("Insulation" TEXT, "Construction Type" TEXT, "U-Factor" TEXT);
INSERT INTO "UCFloor1" VALUES
  ('None',  'Wood floor over unheated basement or crawl space', '.28'),
  ('R-11',  'Wood floor over crawl space, batts',               '.076'),
  ('R-13',  'Wood floor over crawl space, batts',               '.066'),
  ('R-19',  'Wood floor over crawl space, batts',               '.05'),
  ('R-30',  'Wood floor over crawl space, batts',               '.033'),
  ('None',  'Concrete slab on grade, no edge insulation',       '.18'),
  ('R-5',   'Concrete slab on grade, R-5 edge insulation',      '.10'),
  ('R-10',  'Concrete slab on grade, R-10 edge insulation',     '.05'),
  ('None',  'Floor between conditioned spaces, carpet',         '.24');

CREATE TABLE "UHDoor1" ("Insulation" TEXT, "Construction Type" TEXT, "U-Factor" TEXT);
INSERT INTO "UHDoor1" VALUES
  ('None',  'Wood door, hollow core flush, 1-3/8 in.',          '.49'),
  ('None',  'Wood door, solid core flush, 1-3/4 in.',           '.40'),
  ('None',  'Wood door, raised panel, 1-3/4 in.',               '.54'),
  ('Storm', 'Wood door, solid core, with storm door',           '.26'),
  ('Foam',  'Steel door, polyurethane foam core',               '.19'),
  ('None',  'Sliding glass door, single glazed, aluminum',      '1.1'),
  ('None',  'Sliding glass door, double glazed, vinyl or wood', '.50'),
  ('Low-E', 'Sliding glass door, low-E double, vinyl or wood',  '.35');

CREATE TABLE "UHWin1" ("Insulation" TEXT, "Construction Type" TEXT, "U-Factor" TEXT);
INSERT INTO "UHWin1" VALUES
  ('None',  'Single glazed, aluminum frame',                   '1.16'),
  ('None',  'Single glazed, wood or vinyl frame',              '.89'),
  ('Storm', 'Single glazed with storm sash, wood frame',       '.50'),
  ('None',  'Double glazed, aluminum frame',                   '.76'),
  ('None',  'Double glazed, aluminum frame with thermal break','.62'),
  ('None',  'Double glazed, wood or vinyl frame',              '.49'),
  ('Low-E', 'Double glazed low-E, argon, wood or vinyl frame', '.30'),
  ('Low-E', 'Triple glazed low-E, argon, vinyl frame',         '.20'),
  ('None',  'Glass block',                                     '.51');
