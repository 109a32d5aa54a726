-- The default design data of new jobs: one column per construction quality, C (Custom),
-- P (Poor), N (Normal) and B (Best). Rows are read by position, so their order here is their
-- meaning; rows marked "no location" hold their place only. The same tables are the factory
-- copies in LINIFILE.MDB from which program maintenance restores the working ones.
-- Texts, not numbers, so a value keeps its form ("-5", ".05").

CREATE TABLE "DEFTEMPERATURE" ("C" TEXT, "P" TEXT, "N" TEXT, "B" TEXT);
INSERT INTO "DEFTEMPERATURE" ("C", "P", "N", "B") VALUES
  ('95',  '95',  '95',  '95'),   --  1 outside, above ground, summer
  ('75',  '75',  '75',  '75'),   --  2 inside (thermostat), summer
  ('85',  '90',  '85',  '82'),   --  3 unconditioned space, summer
  ('120', '130', '120', '110'),  --  4 above the ceiling (attic), summer
  ('70',  '70',  '70',  '70'),   --  5 concrete slab on ground, summer
  ('0',   '0',   '0',   '0'),    --  6 no location
  ('70',  '75',  '70',  '68'),   --  7 unconditioned basement, summer
  ('10',  '10',  '10',  '10'),   --  8 outside, above ground, winter
  ('70',  '70',  '70',  '70'),   --  9 inside (thermostat), winter
  ('45',  '40',  '45',  '50'),   -- 10 unconditioned space, winter
  ('15',  '10',  '15',  '20'),   -- 11 above the ceiling (attic), winter
  ('50',  '45',  '50',  '55'),   -- 12 concrete slab on ground, winter
  ('0',   '0',   '0',   '0'),    -- 13 no location
  ('50',  '45',  '50',  '55'),   -- 14 unconditioned basement, winter
  ('0',   '0',   '0',   '0'),    -- 15 no location
  ('0',   '0',   '0',   '0'),    -- 16 no location
  ('80',  '85',  '80',  '78'),   -- 17 crawl space below the floor, summer
  ('35',  '30',  '35',  '40'),   -- 18 crawl space below the floor, winter
  ('65',  '65',  '65',  '65'),   -- 19 outside, below ground, summer
  ('45',  '45',  '45',  '45');   -- 20 outside, below ground, winter

-- U-factors in BTUH per square foot and degree F. Best insulates better than Normal, Normal
-- better than Poor; Custom starts as Normal.
CREATE TABLE "DEFUFACTORS" ("C" TEXT, "P" TEXT, "N" TEXT, "B" TEXT);
INSERT INTO "DEFUFACTORS" ("C", "P", "N", "B") VALUES
  ('.08', '.23', '.08', '.05'),  --  1 exposed walls above grade: R-13 frame; none; R-13; R-19 + R-5 sheathing
  ('.28', '.35', '.28', '.22'),  --  2 partitions
  ('.03', '.08', '.03', '.02'),  --  3 ceiling or roof: R-30; R-11; R-30; R-49
  ('.05', '.28', '.05', '.03'),  --  4 floor above basement or crawl space: R-19; none; R-19; R-30
  ('.40', '.49', '.40', '.19'),  --  5 doors: solid wood; hollow core; solid wood; insulated steel
  ('.49', '.89', '.49', '.30'),  --  6 windows: double glazed; single glazed; double; low-E argon
  ('.10', '.20', '.10', '.07'),  --  7 exposed walls below grade
  ('0',   '0',   '0',   '0'),    --  8 no component
  ('.10', '.18', '.10', '.05'),  --  9 concrete slab floor
  ('.24', '.30', '.24', '.20');  -- 10 floor between conditioned spaces

-- Design conditions. ID is the row's key: duct sizing finds the air-handler row by ID 11.
CREATE TABLE "DEFCONDITIONS" ("ID" INTEGER, "C" TEXT, "P" TEXT, "N" TEXT, "B" TEXT);
INSERT INTO "DEFCONDITIONS" ("ID", "C", "P", "N", "B") VALUES
  (1,  '230',  '230',  '230',  '230'),  -- occupant sensible load, BTUH per person
  (2,  '200',  '200',  '200',  '200'),  -- occupant latent load, BTUH per person
  (3,  '.5',   '1',    '.5',   '.25'),  -- duct insulation factor
  (4,  '25',   '30',   '25',   '20'),   -- duct temperature difference, summer
  (5,  '50',   '60',   '50',   '40'),   -- duct temperature difference, winter
  (6,  '30',   '30',   '30',   '30'),   -- humidity difference, winter, grains
  (7,  '30',   '30',   '30',   '30'),   -- humidity difference, summer, grains
  (8,  '15',   '15',   '15',   '15'),   -- fresh air, CFM per person
  (9,  '.5',   '1',    '.5',   '.35'),  -- air changes per hour
  (10, '.8',   '1',    '.8',   '.7'),   -- space shading factor
  (11, '400',  '400',  '400',  '400'),  -- air-handler design CFM per ton
  (12, '550',  '550',  '550',  '550');  -- hydronic heat, BTUH per linear foot

-- Operating-cost factors, one set for every job.
CREATE TABLE "DEFOPCOST" ("VALUE" TEXT);
INSERT INTO "DEFOPCOST" ("VALUE") VALUES
  ('.15'),     --  1 electricity, $ per kWh
  ('1.2'),     --  2 natural gas, $ per CCF
  ('2.5'),     --  3 LP gas, $ per gallon
  ('3.75'),    --  4 fuel oil, $ per gallon
  ('5000'),    --  5 heating season, degree days
  ('80'),      --  6 natural gas appliance efficiency, %
  ('80'),      --  7 LP gas appliance efficiency, %
  ('3'),       --  8 heat pump COP
  ('80'),      --  9 fuel oil appliance efficiency, %
  ('1000'),    -- 10 cooling season, hours of operation
  ('100000'),  -- 11 natural gas, BTU per CCF
  ('91500'),   -- 12 LP gas, BTU per gallon
  ('138500'),  -- 13 fuel oil, BTU per gallon
  ('14');      -- 14 SEER of the cooling equipment
