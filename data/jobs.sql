-- The job database LPROJECTS.MDB: the job number counter, the job table and the room table.

CREATE TABLE "JobNumber" ("JobNumber" INTEGER);
INSERT INTO "JobNumber" ("JobNumber") VALUES (1);

-- One row per job, found by its number. The twelve operating-cost fields hold numbers; all
-- other fields hold text exactly as the program stores it.
CREATE TABLE "Projects" (
  "Customername" TEXT, "Address1" TEXT, "Address2" TEXT, "City" TEXT, "State" TEXT,
  "Zip" TEXT, "Phone1" TEXT, "Phone2" TEXT, "Fax" TEXT, "Email" TEXT, "Note" TEXT,
  "JobNumber" INTEGER UNIQUE, "JobDate" TEXT, "OptnButton" TEXT, "Saved" TEXT,
  "LoadDone" TEXT, "DuctDone" TEXT, "BidDone" TEXT, "HeatDone" TEXT, "CoolDone" TEXT, "PayBackDone" TEXT,
  "TM" TEXT, "TMB" TEXT, "TI" TEXT, "IW" TEXT, "TN" TEXT, "A2W" TEXT, "AW" TEXT, "AWB" TEXT,
  "TR" TEXT, "TR2" TEXT, "RW" TEXT, "RW2" TEXT, "TF" TEXT, "TF2" TEXT, "TF3" TEXT, "TF4" TEXT,
  "FW" TEXT, "FW2" TEXT, "FW3" TEXT, "FW4" TEXT,
  "DefaultFloor" TEXT, "DefaultRoof" TEXT, "DefaultOutsideTemp" TEXT,
  "U1" TEXT, "U1B" TEXT, "U2" TEXT, "UR" TEXT, "URB" TEXT, "UF" TEXT, "UFB" TEXT, "UFC" TEXT,
  "UD" TEXT, "UG" TEXT, "UC" TEXT, "UW" TEXT,
  "FS" TEXT, "FL" TEXT, "FI" TEXT, "DSF" TEXT, "DW" TEXT, "HW" TEXT, "HS" TEXT, "CMP" TEXT,
  "ACF" TEXT, "SF" TEXT, "HCFM" TEXT, "HYDR" TEXT,
  "ELECCOST" REAL, "NGASCOST" REAL, "LPGASCOST" REAL, "FUELOILCOST" REAL, "DEGREEDAYS" REAL,
  "NGASEFF" REAL, "LPGASEFF" REAL, "HEATPUMPCOP" REAL, "FUELOILEFF" REAL,
  "NGOUTPUT" REAL, "LPOUTPUT" REAL, "OILOUTPUT" REAL,
  "SEER" TEXT, "OPHOURS" TEXT, "COOLBTUH" TEXT, "HEATBTUH" TEXT,
  "PSTANDARDNAME" TEXT, "PSTANDARDPRICE" TEXT, "PSTANDARDCOOLINGCOST" TEXT, "PSTANDARDHEATINGCOST" TEXT,
  "PHIEFFNAME" TEXT, "PHIEFFPRICE" TEXT, "PHIEFFCOOLINGCOST" TEXT, "PHIEFFHEATINGCOST" TEXT,
  "PPRICEDIFFERENCE" TEXT, "STDANNUALCOST" TEXT, "PHIANNUALCOST" TEXT, "PANNUALSAVINGSAMOUNT" TEXT,
  "PPAYBACKPERIOD" TEXT, "PSAVINGSAMOUNT1" TEXT, "PSAVINGSAMOUNT5" TEXT, "PSAVINGSAMOUNT10" TEXT,
  "PSAVINGSAMOUNT15" TEXT, "PSAVINGSAMOUNT20" TEXT,
  "BINTRO" TEXT, "BEQUIPMENTNAME" TEXT, "BEQUIPMENTTYPE" TEXT, "BSEER" TEXT,
  "BPRICEEQUIPMENT" TEXT, "BPRICEOTHER" TEXT, "BTOTAL" TEXT, "BNOTES" TEXT, "BIDTITLE" TEXT);

-- Every job's rooms: one row a room slot, found by the job's number and the slot (1 to 30 in the
-- order the rooms are read), followed by the room columns. The file's layout version says that
-- the rooms are kept here; a file of the earlier layout (a table a job, "25L" for job 25) is
-- converted by the program when it first opens it.
CREATE TABLE "Rooms" (
  "JobNumber" INTEGER NOT NULL, "Slot" INTEGER NOT NULL, "RRnum" SMALLINT, "S" TEXT(40), "A" TEXT(21),
  "B" TEXT(21), "H" TEXT(21), "L1" TEXT(21), "L2" TEXT(21), "WN" TEXT(21), "WE" TEXT(21), "WW" TEXT(21),
  "W" TEXT(21), "WS" TEXT(21), "ED" TEXT(21), "ND" TEXT(21), "NP" TEXT(21), "LW" TEXT(21), "LF" TEXT(21),
  "DL" TEXT(21), "NM" TEXT(21), "HP" TEXT(21), "ASF" TEXT(21), "AL" TEXT(21), "DefaultFloor" TEXT(30),
  "DefaultRoof" TEXT(30), "DefaultOutsideTemp" TEXT(30), "ROOMNOTE" TEXT, "U1" TEXT(21), "U1B" TEXT(21),
  "U2" TEXT(21), "UR" TEXT(21), "URB" TEXT(21), "UF" TEXT(21), "UFB" TEXT(21), "UFC" TEXT(21), "UD" TEXT(21),
  "UG" TEXT(21), "UC" TEXT(21), "UW" TEXT(21), "TM" TEXT(21), "TMB" TEXT(21), "TI" TEXT(21), "TN" TEXT(21),
  "TR" TEXT(21), "TR2" TEXT(21), "TF" TEXT(21), "TF2" TEXT(21), "TF3" TEXT(21), "TF4" TEXT(21), "AW" TEXT(21),
  "AWB" TEXT(21), "IW" TEXT(21), "A2W" TEXT(21), "RW" TEXT(21), "RW2" TEXT(21), "FW" TEXT(21), "FW2" TEXT(21),
  "FW3" TEXT(21), "FW4" TEXT(21), "FS" TEXT(21), "FL" TEXT(21), "FI" TEXT(21), "DSF" TEXT(21), "DW" TEXT(21),
  "HW" TEXT(21), "HS" TEXT(21), "CMP" TEXT(21), "ACF" TEXT(21), "SF" TEXT(21), "HCFM" TEXT(21),
  "HYDR" TEXT(21), "HHEAT" TEXT(21), "WQ" TEXT(21), "QR" TEXT(21), "QF" TEXT(21), "QG" TEXT(21),
  "QD" TEXT(21), "QS" TEXT(21), "QT" TEXT(21), "ISF" TEXT(21), "IL" TEXT(21), "VS" TEXT(21), "VL" TEXT(21),
  "DG" TEXT(21), "BS" TEXT(21), "BL" TEXT(21), "BTU" TEXT(21), "T" TEXT(21), "WTL" TEXT(21), "SW" TEXT(21),
  "L8" TEXT(21), "DHL" TEXT(21), "QW" TEXT(21), "GTHG" TEXT(21), "GTHL" TEXT(21), "GTTONS" TEXT(21),
  "GTHHEAT" TEXT(21), "SQFT" TEXT(21), "CUFT" TEXT(21), "DUCTCFM" TEXT(21), "TOTALCFM" TEXT(21),
  "ROOMCFM" TEXT(21), "DUCTSIZE" TEXT(21), "GRILLSIZE" TEXT(21), "ROOMRETURNDUCT" TEXT(21),
  "ROOMRETURNGRILL" TEXT(21), "MULTIPLEDUCTSIZE" TEXT(21), "MULTIPLEGRILLSIZE" TEXT(21),
  "NUMSUPPLYRUNS" TEXT(21), "ROOMCFMPEROUTLET" TEXT(21), "CENTRALRETURNDUCT" TEXT(21),
  "CENTRALRETURNGRILL" TEXT(21), "CENTRALRETURNCFM" TEXT(21), "MULTIPLERETURNDUCT" TEXT(21),
  "MULTIPLERETURNGRILL" TEXT(21), "NUMBERRETURNS" TEXT(21), "MULTIPLERETURNCFM" TEXT(21), "DUCTNOTE" TEXT,
  PRIMARY KEY ("JobNumber", "Slot"));
-- Every job's change number, raised by each save and deletion of the job, which a save checks
-- before writing over a job another machine may have changed or deleted (layout 2).
CREATE TABLE "JobChanges" ("JobNumber" INTEGER PRIMARY KEY, "Change" INTEGER NOT NULL);
PRAGMA user_version = 2;
