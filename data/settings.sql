-- The settings database LINIFILE.MDB (besides the factory copies of defaults.sql).

-- The company record: one row. A blank " " stands for "no entry", as Basic Setup stores it.
-- An empty NetworkPath makes the program folder the data folder. No pictures until the user
-- chooses them.
CREATE TABLE "Table1" (
  "CoName" TEXT(255), "CoAddress" TEXT(255), "CoCity" TEXT(255), "CoState" TEXT(255),
  "CoZip" TEXT(255), "CoPhone" TEXT(255), "CoFax" TEXT(255), "CoEmail" TEXT(255),
  "CoLicenseNumber" TEXT(255), "NetworkPath" TEXT(255), "BackgroundPix" TEXT(255),
  "StartupPix" TEXT(255));
INSERT INTO "Table1" VALUES
  ('Your Company Name', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '', 'None', 'None');

-- Duct and grille sizes per air-flow band: one row, duct sizes as round diameters in inches,
-- grille sizes as width x height in inches. Supply bands end at 50, 100, 150, 200, 275, 350,
-- 600, 900 and 1200 CFM; return bands at 50, 100, 125, 175, 225, 300, 400, 500, 600, 700, 800,
-- 900, 1000, 1200, 1400, 1500, 1600, 1800, 2000, 2500, 3000, 3500 and 4000 CFM. Supply ducts
-- follow the usual residential friction chart at about 0.1 in. per 100 ft; returns run slower,
-- one size up, through filter grilles of about 300 ft/min face velocity. "(2)" means two grilles.
CREATE TABLE "DuctSpec" (
  "SDSize1" TEXT(20), "SDSize2" TEXT(20), "SDSize3" TEXT(20), "SDSize4" TEXT(20), "SDSize5" TEXT(20),
  "SDSize6" TEXT(20), "SDSize7" TEXT(20), "SDSize8" TEXT(20), "SDSize9" TEXT(20),
  "SGSize1" TEXT(20), "SGSize2" TEXT(20), "SGSize3" TEXT(20), "SGSize4" TEXT(20), "SGSize5" TEXT(20),
  "SGSize6" TEXT(20), "SGSize7" TEXT(20), "SGSize8" TEXT(20), "SGSize9" TEXT(20),
  "RDSize1" TEXT(20), "RDSize2" TEXT(20), "RDSize3" TEXT(20), "RDSize4" TEXT(20), "RDSize5" TEXT(20),
  "RDSize6" TEXT(20), "RDSize7" TEXT(20), "RDSize8" TEXT(20), "RDSize9" TEXT(20), "RDSize10" TEXT(20),
  "RDSize11" TEXT(20), "RDSize12" TEXT(20), "RDSize13" TEXT(20), "RDSize14" TEXT(20), "RDSize15" TEXT(20),
  "RDSize16" TEXT(20), "RDSize17" TEXT(20), "RDSize18" TEXT(20), "RDSize19" TEXT(20), "RDSize20" TEXT(20),
  "RDSize21" TEXT(20), "RDSize22" TEXT(20), "RDSize23" TEXT(20),
  "RGSize1" TEXT(20), "RGSize2" TEXT(20), "RGSize3" TEXT(20), "RGSize4" TEXT(20), "RGSize5" TEXT(20),
  "RGSize6" TEXT(20), "RGSize7" TEXT(20), "RGSize8" TEXT(20), "RGSize9" TEXT(20), "RGSize10" TEXT(20),
  "RGSize11" TEXT(20), "RGSize12" TEXT(20), "RGSize13" TEXT(20), "RGSize14" TEXT(20), "RGSize15" TEXT(20),
  "RGSize16" TEXT(20), "RGSize17" TEXT(20), "RGSize18" TEXT(20), "RGSize19" TEXT(20), "RGSize20" TEXT(20),
  "RGSize21" TEXT(20), "RGSize22" TEXT(20), "RGSize23" TEXT(20));
INSERT INTO "DuctSpec" VALUES (
  -- supply ducts, bands 1 to 9
  '5', '6', '7', '8', '9', '10', '12', '14', '16',
  -- supply grilles, bands 1 to 9
  '10 x 4', '10 x 6', '12 x 6', '14 x 6', '14 x 8', '14 x 10', '20 x 10', '24 x 12', '30 x 12',
  -- return ducts, bands 1 to 23
  '6', '7', '8', '9', '10', '12', '12', '14', '14', '16', '16', '16',
  '18', '18', '20', '20', '20', '22', '22', '24', '26', '28', '30',
  -- return grilles, bands 1 to 23
  '10 x 6', '12 x 6', '12 x 8', '16 x 8', '14 x 12', '16 x 14', '20 x 14', '20 x 20',
  '24 x 20', '25 x 20', '24 x 24', '25 x 25', '30 x 24', '30 x 30', '36 x 30', '36 x 30',
  '36 x 36', '36 x 36', '30 x 24 (2)', '30 x 30 (2)', '36 x 30 (2)', '36 x 36 (2)', '30 x 30 (3)');

-- The bid title and the notes the reports print under "Disclaimer". One row.
CREATE TABLE "PrintText" (
  "BidTitle" TEXT, "LoadNote" TEXT, "HeatNote" TEXT, "CoolNote" TEXT,
  "DuctNote" TEXT, "BidNote" TEXT, "PaybackNote" TEXT);
INSERT INTO "PrintText" VALUES (
  'Proposal',
  'The loads in this report are calculated from the dimensions, construction and design conditions entered for this job. Actual loads depend on how the building is built, used and occupied, and on the weather, and may differ from these figures.',
  'Heating operating costs are estimates based on the energy prices, appliance efficiencies and degree days entered. Actual costs depend on the weather, thermostat settings, the condition of the equipment and future energy prices.',
  'Cooling operating costs are estimates based on the electricity price, SEER and hours of operation entered. Actual costs depend on the weather, thermostat settings, the condition of the equipment and future energy prices.',
  'Duct and grille sizes are recommendations for a typical residential system. Final sizes must be confirmed for the equipment chosen, the actual duct layout and the local codes.',
  'Thank you for the opportunity to quote this work. This proposal covers the equipment and work described below.',
  'Savings and payback periods are estimates based on the prices, operating costs and efficiencies entered. They are not a guarantee of future savings.');
